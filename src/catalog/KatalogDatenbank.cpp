#include "catalog/KatalogDatenbank.h"

#include "catalog/DatenbankFehler.h"
#include "platform/ProgrammVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>

namespace {

std::atomic<int> naechsteVerbindung{1};

QString FehlerText(const QSqlError& fehler)
{
    QString text = fehler.databaseText().trimmed();
    if (text.isEmpty())
        text = fehler.driverText().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("unknown error");
    return text;
}

}  // namespace

KatalogDatenbank::KatalogDatenbank()
    : Verbindungsname(QStringLiteral("zavi_katalog_%1").arg(naechsteVerbindung++))
{
}

KatalogDatenbank::~KatalogDatenbank()
{
    Close();
}

QString KatalogDatenbank::Dateiname(Katalog katalog)
{
    return katalog == Katalog::Bestand ? QStringLiteral("Divediv2000.db") : QStringLiteral("San2kgrun.db");
}

QString KatalogDatenbank::InstallierterPfad(Katalog katalog)
{
    return QString::fromStdString(GetProgrammVerzeichnis()) + QStringLiteral("/DB/") + Dateiname(katalog);
}

QString KatalogDatenbank::BenutzerPfad(Katalog katalog)
{
    // Named explicitly rather than through the application's names, so that the folder is the
    // same whether or not the caller has set them.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return basis + QStringLiteral("/Ovik-DMT/ZAVI/DB/") + Dateiname(katalog);
}

QString KatalogDatenbank::BereitstellenBenutzerKopie(Katalog katalog)
{
    const QString ziel = BenutzerPfad(katalog);
    if (QFileInfo(ziel).isFile())
        return ziel;
    const QString quelle = InstallierterPfad(katalog);
    if (!QFileInfo(quelle).isFile())
        throw DatenbankFehler(QStringLiteral("unable to open database file: ") + QDir::toNativeSeparators(quelle));
    if (!QDir().mkpath(QFileInfo(ziel).absolutePath()))
        throw DatenbankFehler(QStringLiteral("unable to create folder: ") + QFileInfo(ziel).absolutePath());
    // Copy under a temporary name and rename, so that a broken copy is never taken for the
    // catalogue.
    const QString temp = ziel + QStringLiteral(".part");
    QFile::remove(temp);
    if (!QFile::copy(quelle, temp)) {
        QFile::remove(temp);
        throw DatenbankFehler(QStringLiteral("unable to copy database file to ") + QDir::toNativeSeparators(ziel));
    }
    QFile::setPermissions(temp, QFile::permissions(temp) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (!QFile::rename(temp, ziel)) {
        QFile::remove(temp);
        if (!QFileInfo(ziel).isFile())
            throw DatenbankFehler(QStringLiteral("unable to copy database file to ") + QDir::toNativeSeparators(ziel));
    }
    return ziel;
}

void KatalogDatenbank::Open(Katalog katalog)
{
    OpenFile(BereitstellenBenutzerKopie(katalog));
}

void KatalogDatenbank::OpenFile(const QString& pfad)
{
    Close();
    // SQLite would create a missing file; a catalogue must exist.
    if (!QFileInfo(pfad).isFile())
        throw DatenbankFehler(QStringLiteral("unable to open database file: ") + QDir::toNativeSeparators(pfad));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Verbindungsname);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const QString text = FehlerText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(Verbindungsname);
            throw DatenbankFehler(text);
        }
    }
    Offen = true;
    Dateipfad = pfad;
    try {
        ExecText(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Fails at once for a file that is not a database.
        ExecText(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        Close();
        throw;
    }
}

void KatalogDatenbank::Close()
{
    if (!Offen)
        return;
    if (InTransaktion) {
        QSqlQuery q(Verbindung());
        q.exec(QStringLiteral("ROLLBACK"));
        InTransaktion = false;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(Verbindungsname, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(Verbindungsname);
    Offen = false;
    Dateipfad.clear();
}

bool KatalogDatenbank::IsOpen() const
{
    return Offen;
}

QSqlDatabase KatalogDatenbank::Verbindung() const
{
    if (!Offen)
        throw DatenbankFehler(QStringLiteral("connection not open"));
    return QSqlDatabase::database(Verbindungsname, false);
}

void KatalogDatenbank::Prepare(QSqlQuery& query, const QString& sql) const
{
    if (!query.prepare(sql))
        throw DatenbankFehler(FehlerText(query.lastError()));
}

void KatalogDatenbank::Exec(QSqlQuery& query) const
{
    if (!query.exec())
        throw DatenbankFehler(FehlerText(query.lastError()));
}

void KatalogDatenbank::ExecText(const QString& sql)
{
    QSqlQuery q(Verbindung());
    if (!q.exec(sql))
        throw DatenbankFehler(FehlerText(q.lastError()));
}

void KatalogDatenbank::BeginTrans()
{
    if (InTransaktion)
        throw DatenbankFehler(QStringLiteral("transaction already active"));
    ExecText(QStringLiteral("BEGIN IMMEDIATE"));
    InTransaktion = true;
}

void KatalogDatenbank::CommitTrans()
{
    if (!InTransaktion)
        throw DatenbankFehler(QStringLiteral("no transaction active"));
    ExecText(QStringLiteral("COMMIT"));
    InTransaktion = false;
}

void KatalogDatenbank::Rollback()
{
    if (!InTransaktion)
        return;
    InTransaktion = false;
    ExecText(QStringLiteral("ROLLBACK"));
}

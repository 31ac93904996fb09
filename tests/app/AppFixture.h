#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Warten.h"

// A started program in a folder of its own: its profile file, its documents and its
// start-up folder (for the companion pictures) all lie in the temporary folder.
struct Programm {
  explicit Programm(QStringList argumente = {}, QRect arbeitsbereich = QRect(0, 0, 1280, 1024)) {
    app = std::make_unique<CZAVIApp>(std::move(argumente), Pfad("profil.ini"), arbeitsbereich);
  }
  bool Start() {
    const bool ok = app->InitInstance();
    if (ok) CMainFrameTestzugang(Rahmen()).SetStartordner(ordner.path());
    Warte();
    return ok;
  }
  static void Warte() { ::Warte(); }
  QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
  CMainFrame* Rahmen() const { return app->GetMainWnd(); }
  CZAVIDoc* Doc() const { return app->GetDocument(); }
  Haus* Gebaeude() const { return Doc()->GetHaus(); }

  // A document on disk with a building in the given phase.
  QString Dokument(const char* name, int phase, double preis0 = 0.25) const {
    Haus haus;
    haus.Phase = phase;
    DOptionen optionen;
    optionen.mk_Preis[0] = preis0;
    const QString pfad = Pfad(name);
    EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
    return pfad;
  }
  void SchreibeDatei(const QString& pfad, const QByteArray& inhalt) const {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
  }
  static QByteArray Lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The building of a document on disk as it reads back; null when it cannot be read.
  static std::unique_ptr<Haus> Gelesen(const QString& pfad) {
    DOptionen o;
    return Projektdokument::Oeffne(QFile::encodeName(pfad).toStdString(), o);
  }

  QTemporaryDir ordner;
  std::unique_ptr<CZAVIApp> app;
};

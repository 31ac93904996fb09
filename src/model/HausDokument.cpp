// The stored form of the building: format version 10 is written; versions 1 to 10 are read
// with the conversions of the older formats.
#include "model/Haus.h"

#include "model/Phase.h"

namespace {

// The phases of documents before version 8 that today's input numbers otherwise: the two
// storey-height phases and the 3D phase. The old roof lines were drawn after the heights.
constexpr int kAlteHoehen1 = 11;
constexpr int kAlteHoehen2 = 12;
constexpr int kAlt3D = 14;

}  // namespace

void Haus::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    WriteDocument(ar);
  } else {
    ReadDocument(ar);
  }
}

// The element, heating and result lists, then the six templates embedded without a header:
// the same in both directions.
void Haus::SerializeElemente(Archive& ar) {
  Flachdaecher.Serialize(ar);
  Steildaecher.Serialize(ar);
  Decken.Serialize(ar);
  Waende.Serialize(ar);
  Boeden.Serialize(ar);
  Fenster.Serialize(ar);
  Heizungen.Serialize(ar);
  Ergebnisse.Serialize(ar);

  VorlageBoden->Serialize(ar);
  VorlageDecke->Serialize(ar);
  VorlageFenster->Serialize(ar);
  VorlageFlachdach->Serialize(ar);
  VorlageSteildach->Serialize(ar);
  VorlageWand->Serialize(ar);
}

void Haus::WriteDocument(Archive& ar) {
  Version = kAktuelleVersion;
  Archive::Context& ctx = ar.GetContext();
  ctx.version = Version;
  ctx.nordwinkel = Nordwinkel;
  ctx.dokument = this;

  ar.WriteInt(Version);
  ar.WriteString(Beschreibung);
  ar.WriteString(Strasse);
  ar.WriteString(Ort);
  ar.WriteString(Kommentar);
  ar.WriteInt(Baujahr);
  ar.WriteInt(Gebaeudetyp);
  for (double v : {Energiebezugsflaeche, Reserve1, Innentemperatur, Luftwechsel, BeheiztesLuftvolumen,
                   Stromverbrauch, Personen, Anwesenheit}) {
    ar.WriteDouble(v);
  }
  ar.WriteInt(Klimaregion);
  ar.WriteInt(AnzahlVarianten);
  ar.WriteInt(Berechnungsverfahren);
  ar.WriteDouble(Vollgeschosshoehe);
  ar.WriteInt(Vollgeschosse);
  ar.WriteDouble(Dachhoehe);
  ar.WriteDouble(Drempelhoehe);
  ar.WriteDouble(Dachgeschosshoehe);
  ar.WriteDouble(Kellerhoehe);
  ar.WriteDouble(Nordwinkel);
  ar.WriteDouble(Reserve5);
  for (int v : {GratlinienAutomatisch, FirstWaehrendLinienzug, FirstNachLinienzug, Reserve2, Reserve3, Reserve4,
                Pixelraster, Dachvolumenschritte}) {
    ar.WriteInt(v);
  }
  ar.WriteDouble(Eingabeflaeche);
  ar.WriteInt(Umlaufsinn);
  ar.WriteInt(GrundrissStatus);
  ar.WriteDouble(Markierungspunkt.x);
  ar.WriteDouble(Markierungspunkt.y);
  ar.WriteInt(DachraumBeheizt);
  ar.WriteInt(KellerBeheizt);
  ar.WriteInt(Dachform);
  ar.WriteInt(Phase);
  ar.WriteDouble(Eingabebreite3D);
  ar.WriteDouble(Eingabehoehe3D);
  ar.WriteDouble(Rasterweite3D);
  ar.WriteDouble(Rasterweite);
  ar.WriteDouble(Eingabebreite);
  ar.WriteDouble(Eingabehoehe);
  ar.WriteInt(ZonenZaehler);

  SerializeElemente(ar);

  Flaechen.Serialize(ar);
  Daecher.Serialize(ar);
  Zonen.Serialize(ar);
  Gauben.Serialize(ar);
}

void Haus::ReadDocument(Archive& ar) {
  Archive::Context& ctx = ar.GetContext();
  ctx.dokument = this;

  Heizungen.RemoveAll();
  Ergebnisse.RemoveAll();

  Version = ar.ReadInt();
  ctx.version = Version;
  Beschreibung = ar.ReadString();
  Strasse = ar.ReadString();
  Ort = ar.ReadString();
  Kommentar = ar.ReadString();
  Baujahr = ar.ReadInt();
  Gebaeudetyp = ar.ReadInt();
  for (double* v : {&Energiebezugsflaeche, &Reserve1, &Innentemperatur, &Luftwechsel, &BeheiztesLuftvolumen,
                    &Stromverbrauch, &Personen, &Anwesenheit}) {
    *v = ar.ReadDouble();
  }
  Klimaregion = ar.ReadInt();
  AnzahlVarianten = ar.ReadInt();
  Berechnungsverfahren = Version >= 5 ? ar.ReadInt() : kVerfahrenSia;
  Vollgeschosshoehe = ar.ReadDouble();
  Vollgeschosse = ar.ReadInt();
  Dachhoehe = ar.ReadDouble();
  Drempelhoehe = ar.ReadDouble();
  Dachgeschosshoehe = Version >= 2 ? ar.ReadDouble() : Dachhoehe + Drempelhoehe;
  Kellerhoehe = ar.ReadDouble();
  Nordwinkel = ar.ReadDouble();
  ctx.nordwinkel = Nordwinkel;
  Reserve5 = ar.ReadDouble();
  for (int* v : {&GratlinienAutomatisch, &FirstWaehrendLinienzug, &FirstNachLinienzug, &Reserve2, &Reserve3,
                 &Reserve4, &Pixelraster, &Dachvolumenschritte}) {
    *v = ar.ReadInt();
  }
  Eingabeflaeche = ar.ReadDouble();
  Umlaufsinn = ar.ReadInt();
  GrundrissStatus = ar.ReadInt();
  Markierungspunkt.x = ar.ReadDouble();
  Markierungspunkt.y = ar.ReadDouble();
  DachraumBeheizt = ar.ReadInt();
  KellerBeheizt = ar.ReadInt();
  Dachform = ar.ReadInt();
  Phase = ar.ReadInt();
  Eingabebreite3D = ar.ReadDouble();
  Eingabehoehe3D = ar.ReadDouble();
  Rasterweite3D = ar.ReadDouble();
  if (Version >= 7) {
    Rasterweite = ar.ReadDouble();
    Eingabebreite = ar.ReadDouble();
    Eingabehoehe = ar.ReadDouble();
  } else {
    Rasterweite = ar.ReadInt();
    Eingabebreite = ar.ReadInt();
    Eingabehoehe = ar.ReadInt();
  }
  if (Version >= 6) ZonenZaehler = ar.ReadInt();

  // The climate rows are not stored: they come from the region. A region that no climate
  // file can hold is not a document of this program.
  if (Klimaregion < 0 || Klimaregion > 13) {
    throw ArchiveException(ArchiveException::BadValue, "climate region out of range");
  }
  // The stored region survives a climate file that cannot be read: the building then has no
  // climate (KlimaGeladen is false, the calculations refuse), and the next save keeps the
  // region rather than storing 0.
  const int gespeicherteRegion = Klimaregion;
  if (LoadKlimadaten(gespeicherteRegion) == 0) Klimaregion = gespeicherteRegion;

  SerializeElemente(ar);

  Flaechen.RemoveAll();
  Flaechen.Serialize(ar);

  if (Version >= 8) {
    Daecher.RemoveAll();
    Daecher.Serialize(ar);
    // The snap points of all roofs, once the whole list is there.
    if (Daecher.GetSize() > 1) CDach::IntersectDaecher(Daecher);
  } else {
    Firstlinien.RemoveAll();
    Gratlinien.RemoveAll();
    Firstlinien.Serialize(ar);
    Gratlinien.Serialize(ar);
    Daecher.RemoveAll();
    if (Phase > kAlteHoehen2) ConvertDachlinien(*this);
  }

  if (Version >= 6) {
    Zonen.RemoveAll();
    Zonen.Serialize(ar);
  } else {
    if (Zonen.GetSize() == 0) Zonen.SetSize(1);
    Zonen[0]->Umriss.RemoveAll();
    Zonen[0]->Umriss.Serialize(ar);
  }

  Gauben.RemoveAll();
  if (Version >= 2) Gauben.Serialize(ar);

  // Phases of the old roof input.
  if (Version <= 7) {
    if (Phase == kAlteHoehen1 || Phase == kAlteHoehen2) Phase = Eingabephase::kHoehen;
    else if (Phase == kAlt3D) Phase = Eingabephase::k3D;
  }
}

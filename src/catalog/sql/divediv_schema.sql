-- Schema of the existing-construction catalogue (Divediv2000.db).
-- Flags are 0 or 1, numbers and flags are never NULL. The layer rows of a construction are
-- deleted with it (the program opens every connection with foreign keys enforced).
PRAGMA foreign_keys = ON;
BEGIN;
CREATE TABLE [Boden] (
  [Boden-ID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Schichtzahl] INTEGER NOT NULL DEFAULT 0 CHECK ([Schichtzahl] >= 0),
  [Dicke] REAL NOT NULL DEFAULT 0,
  [kWert] REAL NOT NULL DEFAULT 0,
  [BaujahrAb] INTEGER NOT NULL DEFAULT 0,
  [BaujahrBis] INTEGER NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Bodenschicht] (
  [LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT,
  [Boden-ID] INTEGER NOT NULL REFERENCES [Boden] ([Boden-ID]) ON DELETE CASCADE,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Position] INTEGER NOT NULL DEFAULT 0,
  [Dicke] REAL NOT NULL DEFAULT 0,
  [Lambda] REAL NOT NULL DEFAULT 0,
  [Mu] REAL NOT NULL DEFAULT 0,
  [BitmapPfad] TEXT NOT NULL DEFAULT ''
);
CREATE INDEX [Bodenschicht_Aufbau] ON [Bodenschicht] ([Boden-ID], [Position]);
CREATE TABLE [Decke] (
  [Decke-ID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Schichtzahl] INTEGER NOT NULL DEFAULT 0 CHECK ([Schichtzahl] >= 0),
  [Dicke] REAL NOT NULL DEFAULT 0,
  [kWert] REAL NOT NULL DEFAULT 0,
  [BaujahrAb] INTEGER NOT NULL DEFAULT 0,
  [BaujahrBis] INTEGER NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Deckeschicht] (
  [LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT,
  [Decke-ID] INTEGER NOT NULL REFERENCES [Decke] ([Decke-ID]) ON DELETE CASCADE,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Position] INTEGER NOT NULL DEFAULT 0,
  [Dicke] REAL NOT NULL DEFAULT 0,
  [Lambda] REAL NOT NULL DEFAULT 0,
  [Mu] REAL NOT NULL DEFAULT 0,
  [BitmapPfad] TEXT NOT NULL DEFAULT ''
);
CREATE INDEX [Deckeschicht_Aufbau] ON [Deckeschicht] ([Decke-ID], [Position]);
CREATE TABLE [Flachdach] (
  [Flachdach-ID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Warmdach] INTEGER NOT NULL DEFAULT 0 CHECK ([Warmdach] IN (0, 1)),
  [Schichtzahl] INTEGER NOT NULL DEFAULT 0 CHECK ([Schichtzahl] >= 0),
  [Dicke] REAL NOT NULL DEFAULT 0,
  [kWert] REAL NOT NULL DEFAULT 0,
  [BaujahrAb] INTEGER NOT NULL DEFAULT 0,
  [BaujahrBis] INTEGER NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Flachdachschicht] (
  [LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT,
  [Flachdach-ID] INTEGER NOT NULL REFERENCES [Flachdach] ([Flachdach-ID]) ON DELETE CASCADE,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Position] INTEGER NOT NULL DEFAULT 0,
  [Dicke] REAL NOT NULL DEFAULT 0,
  [Lambda] REAL NOT NULL DEFAULT 0,
  [Mu] INTEGER NOT NULL DEFAULT 0,
  [BitmapPfad] TEXT NOT NULL DEFAULT ''
);
CREATE INDEX [Flachdachschicht_Aufbau] ON [Flachdachschicht] ([Flachdach-ID], [Position]);
CREATE TABLE [Steildach] (
  [Steildach-ID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Schichtzahl] INTEGER NOT NULL DEFAULT 0 CHECK ([Schichtzahl] >= 0),
  [Dicke] REAL NOT NULL DEFAULT 0,
  [kWert] REAL NOT NULL DEFAULT 0,
  [BaujahrAb] INTEGER NOT NULL DEFAULT 0,
  [BaujahrBis] INTEGER NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Steildachschicht] (
  [LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT,
  [Steildach-ID] INTEGER NOT NULL REFERENCES [Steildach] ([Steildach-ID]) ON DELETE CASCADE,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Position] INTEGER NOT NULL DEFAULT 0,
  [Dicke] REAL NOT NULL DEFAULT 0,
  [Lambda] REAL NOT NULL DEFAULT 0,
  [Mu] REAL NOT NULL DEFAULT 0,
  [BitmapPfad] TEXT NOT NULL DEFAULT ''
);
CREATE INDEX [Steildachschicht_Aufbau] ON [Steildachschicht] ([Steildach-ID], [Position]);
CREATE TABLE [Wand] (
  [Wand-ID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Schichtzahl] INTEGER NOT NULL DEFAULT 0 CHECK ([Schichtzahl] >= 0),
  [Dicke] REAL NOT NULL DEFAULT 0,
  [kWert] REAL NOT NULL DEFAULT 0,
  [BaujahrAb] INTEGER NOT NULL DEFAULT 0,
  [BaujahrBis] INTEGER NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Wandschicht] (
  [LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT,
  [Wand-ID] INTEGER NOT NULL REFERENCES [Wand] ([Wand-ID]) ON DELETE CASCADE,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Position] INTEGER NOT NULL DEFAULT 0,
  [Dicke] REAL NOT NULL DEFAULT 0,
  [Lambda] REAL NOT NULL DEFAULT 0,
  [Mu] REAL NOT NULL DEFAULT 0,
  [BitmapPfad] TEXT NOT NULL DEFAULT ''
);
CREATE INDEX [Wandschicht_Aufbau] ON [Wandschicht] ([Wand-ID], [Position]);
CREATE TABLE [Heizkessel] (
  [HeizungID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Kesselleistung] REAL NOT NULL DEFAULT 0,
  [Abgasverlust] REAL NOT NULL DEFAULT 0,
  [Strahlungsverlust] REAL NOT NULL DEFAULT 0,
  [Bereitschaftsverlust] REAL NOT NULL DEFAULT 0,
  [Kesselnutzungsgrad] REAL NOT NULL DEFAULT 0,
  [Brennstoff] INTEGER NOT NULL DEFAULT 0 CHECK ([Brennstoff] BETWEEN 0 AND 4),
  [BaujahrAb] INTEGER NOT NULL DEFAULT 0,
  [BaujahrBis] INTEGER NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Verglasung] (
  [VerglasungID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] REAL NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [k-Wert] REAL NOT NULL DEFAULT 0,
  [g-Wert] REAL NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Rahmen] (
  [RahmenID] INTEGER PRIMARY KEY NOT NULL,
  [Kategorie] REAL NOT NULL DEFAULT 0,
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [k-Wert] REAL NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Kategorie] (
  [Kennummer] INTEGER PRIMARY KEY NOT NULL CHECK ([Kennummer] BETWEEN 0 AND 255),
  [Bezeichnung] TEXT NOT NULL DEFAULT ''
);
CREATE TABLE [Schicht] (
  [LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT,
  [Kategorie] INTEGER NOT NULL DEFAULT 0 CHECK ([Kategorie] BETWEEN 0 AND 255),
  [Name] TEXT NOT NULL DEFAULT '',
  [Langtext] TEXT NOT NULL DEFAULT '',
  [Lambda] REAL NOT NULL DEFAULT 0,
  [Mu] REAL NOT NULL DEFAULT 0,
  [Bitmappfad] TEXT NOT NULL DEFAULT ''
);
CREATE INDEX [Schicht_Kategorie] ON [Schicht] ([Kategorie]);
COMMIT;

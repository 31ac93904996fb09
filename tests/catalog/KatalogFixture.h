#pragma once

#include "catalog/KatalogDatenbank.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

// Each test gets its own user data folder, so that it works on a fresh copy of the installed
// catalogues.
class KatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Ordner.isValid());
    qputenv("XDG_DATA_HOME", Ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", Ordner.filePath(QStringLiteral("config")).toUtf8());
    Bestand.Open(Katalog::Bestand);
    Sanierung.Open(Katalog::Sanierung);
  }

  QTemporaryDir Ordner;
  KatalogDatenbank Bestand;
  KatalogDatenbank Sanierung;
};

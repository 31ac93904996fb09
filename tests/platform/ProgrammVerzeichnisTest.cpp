/*
 * Checks that the program's folder is taken from the running executable, and that a path is cut at
 * its last separator of either kind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ProgrammVerzeichnis.h"

TEST(ProgrammVerzeichnis, FolderOfTheExecutableNotTheWorkingDirectory) {
  const std::string dir = GetProgrammVerzeichnis();
  ASSERT_FALSE(dir.empty());
  // Ties the test to the executable's file name.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "test_platform"));

  const auto old = std::filesystem::current_path();
  std::filesystem::current_path("/");
  // EXPECT carries on after a failure, so the working directory, shared by the whole process, is
  // still restored.
  EXPECT_EQ(GetProgrammVerzeichnis(), dir);
  std::filesystem::current_path(old);
}

TEST(ProgrammVerzeichnis, FolderPart) {
  EXPECT_EQ(ProgrammVerzeichnisAus("C:\\Programme\\X\\prog.exe"), "C:\\Programme\\X");
  EXPECT_EQ(ProgrammVerzeichnisAus("/opt/zavi/bin/zavi"), "/opt/zavi/bin");
  EXPECT_EQ(ProgrammVerzeichnisAus("zavi"), "");
}

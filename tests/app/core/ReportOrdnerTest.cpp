#include <gtest/gtest.h>

#include "app/core/ReportOrdner.h"
#include "platform/ProgrammVerzeichnis.h"

TEST(ReportOrdner, BesideTheProgramFileAndTheSameTextOnEveryCall) {
  EXPECT_EQ(ReportOrdnerAus("/opt/zavi/zavi"), "/opt/zavi/Report");
  EXPECT_EQ(ReportOrdnerAus("C:\\Prog\\x.exe"), "C:\\Prog/Report");
  // No folder in the path: relative, never the root of the file system.
  EXPECT_EQ(ReportOrdnerAus("zavi"), "Report");

  const std::string& erst = GetReportFolder();
  EXPECT_EQ(&erst, &GetReportFolder());
  EXPECT_EQ(erst, GetProgrammVerzeichnis() + "/Report");
}

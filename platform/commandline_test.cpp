/*
 * Checks what a caller of RunCommandLine sees: the exit code that comes back and the exact stderr
 * text, captured afresh before each throwing command.
 */
#include "platform/commandline.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/status.h"

namespace wl {
namespace {

TEST(CommandLine, ExceptionsEndWithCodeOneAndAFrenchMessage) {
  EXPECT_EQ(RunCommandLine("essai", [] { return 3; }), 3) << "a command's own code is kept";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunCommandLine("essai", []() -> int { throw PlatformError("Valeur illisible."); }), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "essai : erreur inattendue : Valeur illisible.\n");
  testing::internal::CaptureStderr();
  // An int carries no message to quote, so a separate wording is expected.
  EXPECT_EQ(RunCommandLine("essai", []() -> int { throw 42; }), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "essai : erreur inattendue d'origine inconnue\n");
}

}  // namespace
}  // namespace wl

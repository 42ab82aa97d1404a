// A test fixture: a complete lean installation with its anagram index
// opened, message boxes answered "Ok" meanwhile. For tests of the search
// layer and of the games that find words through it.
#pragma once

#include <gtest/gtest.h>

#include "dict/datafolder.h"
#include "platform/messages.h"
#include "search/anagram.h"
#include "tests/support/installation.h"

namespace wl::test {

class OpenedDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageHandler([](const MessageRequest&) { return MsgAnswer::Ok; });
    install.WriteComplete();
    ASSERT_TRUE(dictionary.Open(folder).ok());
  }
  void TearDown() override { SetMessageHandler({}); }

  Installation install;
  DataFolder folder{install.folder()};
  AnagramIndex dictionary;
};

}  // namespace wl::test

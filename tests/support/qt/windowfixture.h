// The fixture of the tests of the main window: a small installed folder with
// its pictures, the window built on it, and the message boxes and beeps
// recorded instead of shown. A test queues the answers to the questions it
// expects in `answers`; a question without a queued answer gets its default.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/panels.h"
#include "platform/messages.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"

namespace wl::test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    install.WriteComplete();
    WritePictures(install);
    PrepareInstallation();
    SetMessageHandler([this](const MessageRequest& r) {
      requests.push_back(r);
      shown.push_back(r.title + ": " + r.text);
      if (answers.empty()) return r.defaultAnswer;
      const MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    });
    SetBeepHandler([this] { ++beeps; });
    form = MakeProgramWindow();
    ASSERT_FALSE(form->loadFailed());
  }
  void TearDown() override {
    form.reset();
    SetMessageHandler({});
    SetBeepHandler({});
  }
  // The window's components, which the tests click.
  const PlaybenchComponents& ui() const { return form->components(); }
  // Changes the installed folder before the window is built on it.
  virtual void PrepareInstallation() {}
  // The text of each box asked for.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& r : requests) texts.push_back(r.text);
    return texts;
  }

  Installation install;
  std::unique_ptr<TFormPlaybench> form;
  std::vector<MessageRequest> requests;  // every box asked for
  std::vector<std::string> shown;        // "title: text" of each
  std::deque<MsgAnswer> answers;
  int beeps = 0;
};

}  // namespace wl::test

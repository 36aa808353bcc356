// The base of tests that run against the stand-in editor.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/Editor.h"

using standin::kInjectedErr;
using standin::kNotFoundErr;
using standin::RuntimeKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

using Texts = std::vector<std::string>;

// Every test ends with the editor's shutdown, which has to answer 0 and leave nothing behind.
class EditorTest : public testing::Test {
 protected:
  explicit EditorTest(RuntimeKind runtimeKind = RuntimeKind::kComplete) : editor(runtimeKind) {}

  void TearDown() override {
    editor.calls.FailNone();
    EXPECT_EQ(editor.plugins.ShutDownAll(), 0);
    EXPECT_THAT(editor.violations, IsEmpty());
    EXPECT_THAT(editor.Outstanding(), UnorderedElementsAreArray(leftBehind));
  }

  // Each notifier as "owner: type".
  Texts Notifiers() const {
    Texts texts;
    for (const auto& notifier : editor.plugins.notifiers) {
      texts.push_back(notifier.owner + ": " + notifier.type);
    }
    return texts;
  }

  standin::Editor editor;
  // What the test expects to be outstanding after all.
  Texts leftBehind;
};

// Runs `body` and gives what it wrote to standard error.
template <class Body>
std::string ErrorOutputOf(Body body) {
  testing::internal::CaptureStderr();
  body();
  return testing::internal::GetCapturedStderr();
}

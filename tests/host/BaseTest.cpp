// The suite table, the plug-in base, strings and the stand-in's own strictness. This program is
// the plug-in here, so that it can call what no message reaches.
#include "common/aif/AifLocaleString.h"
#include "common/aif/AifSuite.h"
#include "common/host/Diagnostics.h"
#include "common/host/PluginMain.h"
#include "platform/Utf.h"
#include "platform/suites/IdleSuites.h"
#include "platform/suites/UserSuite.h"
#include "tests/EditorTest.h"

using namespace std::string_literals;

namespace {

constexpr ImportSuite kImports[] = {
    Import(gUnicodeStringSuite),
    {"Skipped Suite", 1, nullptr},
    kOptionalSuitesFollow,
    Hold<kBlocksSuite>(),
    Hold<kFilterSuite>(),
    Hold<kRuntimeSuite>(),
    kEndOfSuites,
};

struct OpenPlugin : Plugin {
  using Plugin::lastError;
  using Plugin::lastErrorTime;
  using Plugin::Plugin;
};

class Base : public EditorTest {
 protected:
  OpenPlugin& Start() {
    EXPECT_EQ(loaded.Startup(), 0);
    return *static_cast<OpenPlugin*>(loaded.globals);
  }

  standin::LoadedPlugin& loaded = editor.plugins.Attach(PluginMain);
};

TEST_F(Base, MissingOptionalSuiteIsTriedAgainBeforeEachMessage) {
  editor.withheld = {"AI Filter Suite"};
  Start();
  EXPECT_THAT(editor.Outstanding(), Contains("AI Runtime Suite"));
  EXPECT_THAT(editor.Outstanding(), Not(Contains("AI Filter Suite")));

  editor.withheld.clear();
  loaded.Send("SP Interface", "About");
  loaded.Send("SP Interface", "About");
  EXPECT_THAT(editor.Outstanding(), Contains("AI Filter Suite").Times(1));
}

TEST_F(Base, SecondSuiteTableSharesTheFirstOnesSuites) {
  Start();
  const Texts held = editor.Outstanding();
  {
    const Suites second;
    EXPECT_EQ(second.GetError(), 0);
    EXPECT_EQ(editor.Outstanding(), held);
  }
  EXPECT_EQ(editor.Outstanding(), held);
}

TEST_F(Base, SuiteHolderReleasesOnlyWhatItAcquired) {
  Start();
  {
    const aif::Suite<AIUserSuite> acquired;
    const aif::Suite<AIUserSuite> view(gUserSuite);
    EXPECT_THAT(editor.Outstanding(), Contains("AI User Suite").Times(2));
  }
  EXPECT_THAT(editor.Outstanding(), Contains("AI User Suite").Times(1));

  editor.withheld = {"AI User Suite"};
  EXPECT_THROW(aif::Suite<AIUserSuite>(), HostErr);
  const aif::Suite<AIUserSuite> nullView(SuitePointer<AIUserSuite>{});
  EXPECT_THROW(nullView->ShowError(nullptr), HostErr);
}

TEST_F(Base, LockIsCountedAndNeverNegative) {
  OpenPlugin& plugin = Start();
  std::vector<int> locks;
  for (const bool lock : {true, false, false, false, true, false}) {
    plugin.LockPlugin(lock);
    locks.push_back(loaded.locks);
  }
  EXPECT_THAT(locks, ElementsAre(1, 1, 0, 0, 1, 0));
}

TEST_F(Base, RepeatedErrorIsReportedAgainAfterFiveSeconds) {
  gBasicSuite = editor.GetBasicSuite();
  OpenPlugin plugin(nullptr);
  // While no suites are held, a report shows as a use of the user suite.
  const auto isReported = [&](HostErr code) {
    editor.acquisitions.clear();
    plugin.ReportError(code, "", "", nullptr);
    return editor.acquisitions == Texts{"AI User Suite/15"};
  };

  EXPECT_TRUE(isReported(77));
  plugin.lastErrorTime -= 3;
  EXPECT_FALSE(isReported(77));
  plugin.lastErrorTime -= 2;
  EXPECT_TRUE(isReported(77));
  EXPECT_TRUE(isReported(78));
  for (const HostErr silent : {0x464D543F, 0x70466C73, 0x53544F50, 361}) {
    EXPECT_FALSE(isReported(silent));
  }
  EXPECT_EQ(plugin.lastError, 78);
}

TEST(PluginName, IsCutToFitAndTerminated) {
  Plugin plugin(nullptr);
  char buffer[] = "xxxxxx";
  EXPECT_EQ(plugin.GetPluginName(buffer, 4), 6u);
  EXPECT_EQ(std::string(buffer, 6), "Plu\0xx"s);
}

TEST_F(Base, TextOfAKeyIsTheKeyItself) {
  Start();
  EXPECT_EQ(aif::WStringTable::Create(ai::FilePath(ai::UnicodeString("/plug-in"))), 0);

  EXPECT_EQ(aif::LocaleString("ファイル出力に失敗しました。😀").ToString(),
            "ファイル出力に失敗しました。😀");
  EXPECT_EQ(aif::LocaleString("コメント").ToPlatformString(), "\x83\x52\x83\x81\x83\x93\x83\x67");
  EXPECT_TRUE(aif::LocaleString("").ToUnicodeString().IsEmpty());
  EXPECT_EQ(aif::LocaleString("a\0b"s).ToString(), "a");
  EXPECT_EQ(aif::WStringTable::Get("a\0b"s).ToUtf8(), "a\0b"s);

  editor.calls.FailOnce("AIUnicodeStringSuite::Make");
  EXPECT_THROW(aif::LocaleString("key"), ai::Error);
  aif::WStringTable::Destroy();
}

TEST_F(Base, StringIsNoLongerThanTheBufferWhateverTheHostCounts) {
  Start();
  size_t offered = 0;
  SERVE(AIUnicodeStringSuite, GetBytes) = [&](auto*, Encoding, char*, size_t size, size_t* count) {
    offered = size;
    *count = size + 1;
  };
  const std::string bytes = ai::UnicodeString("a").ToUtf8();
  EXPECT_EQ(bytes.size(), offered);
}

TEST(Utf, MalformedTextBecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("aéあ😀"), u"aéあ😀");
  EXPECT_EQ(Utf16ToUtf8(u"aéあ😀"), "aéあ😀");
  for (const char* bad :
       {"\x80<", "\xE3\x81<", "\xC0\xBC<", "\xED\xA0\x80<", "\xF4\x90\x80\x80<"}) {
    EXPECT_EQ(Utf8ToUtf16(bad), u"\uFFFD<");
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDC00, 0xD800, u'a', 0xD800}), "\uFFFD\uFFFDa\uFFFD");
}

TEST(Assertion, NamesItsOwnLineAndGoesOn) {
  const int line = __LINE__ + 1;
  const std::string report = ErrorOutputOf([] { EXPECT_FALSE(VERIFY(gUserSuite)); });
  EXPECT_THAT(report, HasSubstr("tests/host/BaseTest.cpp:" + std::to_string(line) + ":"));
}

TEST_F(Base, StandInReportsWhatWouldHurtARealHost) {
  Start();
  HostString string = nullptr;
  gUnicodeStringSuite->Make(&string, "a", 1, Encoding::kUtf8, 0);
  EXPECT_THAT(editor.Outstanding(), Contains("string"));

  ErrorOutputOf([&] {
    EXPECT_EQ(gUnicodeStringSuite->Release(&string), 0);
    EXPECT_NE(gUnicodeStringSuite->Release(&string), 0);
    gUnicodeStringSuite->unused1.functions[1]();
  });
  EXPECT_THAT(
      std::exchange(editor.violations, {}),
      ElementsAre("release of a null or released string", "call of unimplemented position 2"));

  const void* suite = nullptr;
  EXPECT_NE(AcquireSuite({"AI User Suite", 14}, &suite), 0);
}

TEST_F(Base, ReleaseStopsAtItsFirstError) {
  Start().LockPlugin(false);
  editor.calls.FailOnce("Basic::Release", 7);
  EXPECT_EQ(loaded.Shutdown(), 0);
  EXPECT_FALSE(gFoldersSuite);
  EXPECT_THAT(editor.Outstanding(),
              UnorderedElementsAre("AI Unicode String Suite", "SP Blocks Suite", "AI Filter Suite",
                                   "AI Runtime Suite"));
  for (const ImportSuite& record : kImports) {
    if (record.place) ReleaseSuite(record.Id(), record.place);
  }
}

// Gives its lock back at shutdown, which `Plugin` leaves to the derived class.
struct TidyPlugin : OpenPlugin {
  using OpenPlugin::OpenPlugin;
  HostErr ShutdownPlugin(HostMessage* message) override {
    ReleaseAllLocks();
    return Plugin::ShutdownPlugin(message);
  }
};

}  // namespace

const ImportSuite* const gImportSuites = kImports;
Plugin* AllocatePlugin(PluginRef ref) { return new TidyPlugin(ref); }
void RestorePluginClass(Plugin* plugin) { RestoreDispatchTable<TidyPlugin>(plugin); }

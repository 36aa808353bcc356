// The parts of the comment plug-in that no message reaches. This program is the plug-in here.
#include "common/host/PluginMain.h"
#include "plugins/mk_comment/QvRiZivozidPlugin.h"
#include "tests/EditorTest.h"

namespace {

using Store = std::map<std::string, standin::Preferences::Value>;

// Attach takes the entry point that is linked in, where the other tests load a library. This is
// what lets these tests reach gPlugin and gCommentPreferences directly.
class Settings : public EditorTest {
 protected:
  // Returns the data of the last event that the runtime received, so it has to be called after
  // Startup, and at least one event must have arrived.
  std::string SendPreferences() {
    EXPECT_EQ(gPlugin->GetPanelController()->SendPreferences(), 0);
    const standin::Runtime::Event& event = editor.runtime.received.back();
    EXPECT_EQ(event.type, HOST_EVENT_PREFIX ".qvRiZivozidUpdatePreferencesPanel");
    EXPECT_EQ(event.appId, "QvRiZivozidUpdatePreferencesPanel");
    return event.data;
  }

  standin::LoadedPlugin& plugin = editor.plugins.Attach(PluginMain);
};

TEST_F(Settings, EmptyStoreGivesTheDefaults) {
  ASSERT_EQ(plugin.Startup(), 0);
  // The text is compared as a whole, so the order of the elements counts as well as the defaults.
  EXPECT_EQ(SendPreferences(),
            "<payload><subfontsize>7</subfontsize><subfontname>ArialMT</subfontname>"
            "<sublocx>6</sublocx><sublocy>-6</sublocy><labelfontsize>10</labelfontsize>"
            "<labelfontname>ArialMT</labelfontname><labellocx>20</labellocx>"
            "<labellocy>-4</labellocy><defaulttext>Default Text</defaulttext>"
            "<precision>0</precision><autosort>1</autosort></payload>");
}

TEST_F(Settings, StoredValuesAreSentEscapedAndWrittenBackWhenChanged) {
  // Each value differs from its default, so a key that is not read shows up in the text below.
  Store stored{
      {"QV_RIZivozid/kQVRIZivozid_SubLocationXStr", 6.1},
      {"QV_RIZivozid/kQVRIZivozid_SubLocationYStr", 2.5},
      {"QV_RIZivozid/kQVRIZivozid_SubFontNameStr", "A&B"},
      {"QV_RIZivozid/kQVRIZivozid_SubFontSizeStr", 1.23456789},
      {"QV_RIZivozid/kQVRIZivozid_DefLocationXStr", 3.0},
      {"QV_RIZivozid/kQVRIZivozid_DefLocationYStr", 4.0},
      {"QV_RIZivozid/kQVRIZivozid_DefFontNameStr", ""},
      {"QV_RIZivozid/kQVRIZivozid_DefFontSizeStr", 1e7},
      {"QV_RIZivozid/kQVRIZivozid_DefTextStr", "<b>"},
      {"QV_RIZivozid/kQVRIZivozid_PrecisionStr", 5},
      {"QV_RIZivozid/kQVRIZivozid_AutoSortStr", false},
  };
  editor.preferences.values = stored;
  ASSERT_EQ(plugin.Startup(), 0);
  // Numbers are sent with six significant digits, so 1.23456789 becomes 1.23457 and 1e7 becomes
  // 1e+07. The stored empty font name stays empty and is not replaced by ArialMT.
  EXPECT_EQ(SendPreferences(),
            "<payload><subfontsize>1.23457</subfontsize><subfontname>A&amp;B</subfontname>"
            "<sublocx>6.1</sublocx><sublocy>2.5</sublocy><labelfontsize>1e+07</labelfontsize>"
            "<labelfontname></labelfontname><labellocx>3</labellocx>"
            "<labellocy>4</labellocy><defaulttext>&lt;b&gt;</defaulttext>"
            "<precision>5</precision><autosort>0</autosort></payload>");

  // With the store emptied, whatever it holds after shutdown was written by the plug-in. The
  // changed flag is set by hand, because settings that have not changed are not written.
  editor.preferences.values.clear();
  gCommentPreferences->changed = 1;
  plugin.Shutdown();
  // This location passes through a float, so 6.1 comes back as about 6.0999999. The font size
  // 1.23456789 has to come back unaltered.
  stored["QV_RIZivozid/kQVRIZivozid_SubLocationXStr"] = double{6.1F};
  EXPECT_EQ(editor.preferences.values, stored);
  EXPECT_EQ(gCommentPreferences, nullptr);
}

TEST(CommentId, PadsTheDayWithABlank) {
  // The month stays 0, which is January, and years count from 1900, so 127 gives 2027. The day 2
  // is padded with a blank, but the hour 3 with a zero.
  std::tm time{};
  time.tm_year = 127;
  time.tm_mday = 2;
  time.tm_wday = 6;
  time.tm_hour = 3;
  time.tm_min = 4;
  time.tm_sec = 5;
  EXPECT_EQ(FormatCommentId(time), "Sat Jan  2 03:04:05 2027\n");
}

}  // namespace

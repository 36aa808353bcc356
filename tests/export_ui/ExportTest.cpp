// The export plug-in's library, from its menu command to the report plug-in.
#include "standin/ExportDialog.h"
#include "tests/EditorTest.h"
#include "tests/Theme.h"

using namespace std::string_literals;

namespace {

constexpr char kCommand[] = "Quorvane エクスポート...";

constexpr char kXml[] = "kQvExportXMLFileChk";
constexpr char kXmlMerged[] = "kQvExportXMLFileMergedDataChk";
constexpr char kXmlSource[] = "kQvExportXMLWithSourceDataChk";
constexpr char kXmlDiff[] = "kQvExportXMLFileWithDiffStChk";
constexpr char kXmlBox[] = "kQvExportXMLFileWithBndBoxChk";
constexpr char kCsv[] = "kQvExportCSVFileChk";
constexpr char kCsvMerged[] = "kQvExportCSVFileMergedDataChk";
constexpr char kPdf[] = "kQvExportPDFFileChk";
constexpr char kJpg[] = "kQvExportJPGFileChk";
constexpr char kZip[] = "kQvExportArcZipChk";

const standin::Screen::Alert kSucceeded{6, "ファイル出力に成功しました。"};
const standin::Screen::Alert kFailed{5, "ファイル出力に失敗しました。"};

std::string ValuesEvent(const std::set<std::string>& ticked) {
  std::string event = "kUpdatePanel <sendData>";
  for (const char* key :
       {kZip, kCsv, kCsvMerged, kJpg, kPdf, kXml, kXmlMerged, kXmlBox, kXmlDiff}) {
    event += "<"s + key + (ticked.contains(key) ? ">true</" : ">false</") + key + ">";
  }
  return event + "</sendData>";
}

class Export : public EditorTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.Startup(), 0);
    ASSERT_EQ(editor.plugins.AnnounceStarted(), 0);
    editor.screen.fileToChoose = "C:\\出力\\報告 v1.2.csv";
    // The lock from start-up, and the second reference to a suite that is listed twice.
    leftBehind = {"access lock", "AI File Path Suite"};
  }

  bool IsEnabled() {
    EXPECT_EQ(editor.menus.Update(kCommand), 0);
    return editor.menus[kCommand].enabled;
  }

  // One failure message, the dialog closed all the same, and nothing exported.
  void ExpectFailure() {
    EXPECT_THAT(std::exchange(editor.screen.alerts, {}), ElementsAre(kFailed));
    EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent));
    EXPECT_THAT(siblings.exports, IsEmpty());
  }

  standin::Document& document = editor.documents.Open();
  standin::LoadedPlugin& plugin = editor.plugins.Load("quorvaneExportUI");
  standin::ExportDialog dialog{editor.runtime};
  standin::Siblings& siblings = editor.siblings;
};

TEST_F(Export, CommandIsEnabledExactlyWithADocumentAndData) {
  EXPECT_EQ(plugin.name, "Quorvane ExportUI Plugin");
  EXPECT_EQ(editor.acquisitions.at(7 + 95 - 1), "ATE ArrayComposerEngine Suite/1");
  EXPECT_THAT(editor.menus.GetCommands(),
              ElementsAre("QUOR-VANE GROUP > Quorvane > Quorvane エクスポート..."));
  EXPECT_EQ(editor.menus.groups[1].options, 3);
  EXPECT_EQ(editor.menus[kCommand].options, 1);

  siblings.hasData = false;
  EXPECT_FALSE(IsEnabled());
  siblings.hasData = true;
  EXPECT_TRUE(IsEnabled());
  editor.withheld = {"QUORVANE Dalvora Suite"};
  EXPECT_FALSE(IsEnabled());
  editor.withheld.clear();
  EXPECT_TRUE(IsEnabled());
  editor.documents.Close();
  EXPECT_FALSE(IsEnabled());

  EXPECT_EQ(editor.menus.Choose(kCommand), 0);
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(Export, OnlyTheCommandsOwnActionOpensTheDialog) {
  EXPECT_EQ(editor.actions.Play("quorvane_export"), 0);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(editor.menus.Choose(kCommand), 0);
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(editor.calls.Count("AIActionManagerSuite::Play"), 1);
}

TEST_F(Export, ReadyDialogGetsTheThemeAndTheStoredValues) {
  editor.calls.FailOnce("QVRepolisSuite1::GetSettings");
  dialog.Send("kPanelReady");
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent, "kUpdatePanel <sendData></sendData>"));

  const std::pair<uint32_t, std::set<std::string>> cases[] = {
      {0x10100, {kXml, kXmlMerged}},
      {0x50400, {kXml, kXmlDiff, kJpg}},
      {0x30800, {kXml, kXmlBox, kPdf}},
      {0x101F00, {kCsv, kCsvMerged}},
      {0x1001F00, {}},
      {0xFFFFFFFF, {kXml, kXmlMerged, kXmlDiff, kXmlBox, kCsv, kCsvMerged, kPdf, kJpg}},
  };
  for (const auto& [flags, ticked] : cases) {
    siblings.settings.flags = flags;
    dialog.Send("kPanelReady");
    EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent, ValuesEvent(ticked)));
  }
}

TEST_F(Export, OKStoresTheRecordExportsAndReportsSuccess) {
  dialog.PressOK({kXml, kXmlSource, kJpg, kZip}, "258");

  const std::string emptyText = std::string(24, '\0') + "\17\0\0\0\0\0\0\0"s;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&siblings.settings), 88),
            "\0\2\5\1\0\0\0\0"s + emptyText + emptyText + "\2\1\0\0"s + "\1\0\0\1\0"s +
                std::string(7, '\0'));

  ASSERT_EQ(siblings.exports.size(), 1u);
  EXPECT_EQ(siblings.exports[0].flags, 0x1050200u);
  EXPECT_EQ(siblings.exports[0].encodeType, 258);
  EXPECT_EQ(siblings.exports[0].folder, "C:\\出力");
  EXPECT_EQ(siblings.exports[0].name, "報告 v1.2");
  EXPECT_THAT(editor.screen.alerts, ElementsAre(kSucceeded));
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent));
}

TEST_F(Export, ChoicesDecideTheFlagsAndTheFileType) {
  const std::string zip = "ZIP Archive Files(*.zip)\0*.zip\0\0"s;
  const std::string csv = "CSV Files(*.csv)\0*.csv\0\0"s;
  const std::string xml = "XML Files(*.xml)\0*.xml\0\0"s;
  const struct {
    Texts ticked;
    uint32_t flags;
    std::string filters;
    const char* defaultName;
  } cases[] = {
      {{kXml, kXmlMerged, kXmlSource, kXmlDiff, kXmlBox, kCsvMerged}, 0x10F00, xml, "Unknown.xml"},
      {{kCsv, kCsvMerged, kXmlSource, kXmlMerged}, 0x101000, csv, "Unknown.csv"},
      {{kXml, kPdf, kZip}, 0x1030000, zip, "Unknown.zip"},
      {{kXml, kPdf}, 0x30000, xml, "Unknown.xml"},
      {{kXml, kCsv, kZip}, 0x110000, csv, "Unknown.csv"},
      {{kCsv, kPdf, kZip}, 0x1120000, zip, "Unknown.zip"},
      {{kPdf, kJpg, kZip}, 0x1060000, zip, "Unknown.zip"},
      {{kPdf, kJpg}, 0x60000, "PDF Files(*.pdf)\0*.pdf\0\0"s, "Unknown.pdf"},
      {{kJpg, kZip}, 0x40000, "JPEG Files(*.jpg)\0*.jpg\0\0"s, "Unknown.jpg"},
      {{}, 0, "", ""},
  };
  for (const auto& [ticked, flags, filters, defaultName] : cases) {
    SCOPED_TRACE(flags);
    dialog.PressOK(ticked, "not a number");
    const ExportSettings& stored = siblings.settings;
    EXPECT_EQ(stored.flags, flags);
    EXPECT_EQ(stored.encodeType, 0);
    EXPECT_EQ(stored.xml * 0x10000u + stored.csv * 0x100000u + stored.pdf * 0x20000u +
                  stored.jpg * 0x40000u,
              flags & 0x170000);
    EXPECT_EQ(editor.screen.saveDialogs.back().filters, filters);
    EXPECT_EQ(editor.screen.saveDialogs.back().defaultName, defaultName);
  }
  EXPECT_EQ(siblings.exports.size(), std::size(cases));
}

TEST_F(Export, SaveDialogStartsFromTheDataFileOrElseTheDocument) {
  const struct {
    const char* dataFile;
    const char* documentFile;
    const char* folder;
    const char* name;
  } cases[] = {
      {"D:\\資料\\表.2026.dat", "C:\\art\\poster.doc", "D:\\資料", "表.2026.pdf"},
      {"", "C:\\作品\\ポスター𠮷.doc", "C:\\作品", "ポスター𠮷.pdf"},
      {"", "", "", "Unknown.pdf"},
  };
  for (const auto& [dataFile, documentFile, folder, name] : cases) {
    siblings.dataFile = dataFile;
    document.path = documentFile;
    dialog.PressOK({kPdf});
    const standin::Screen::SaveDialog& shown = editor.screen.saveDialogs.back();
    EXPECT_THAT((Texts{shown.title, shown.startPath, shown.defaultName}),
                ElementsAre("Save", folder, name));
  }
}

TEST_F(Export, EveryFailureAfterOKShowsOneMessageAndClosesTheDialog) {
  for (const char* call : {"AIUnicodeStringSuite::Make", "AIUnicodeStringSuite::GetBytes",
                           "QVRepolisSuite1::SetSettings", "QVRepolisSuite1::GetSettings",
                           "AIFilePathSuite::GetFolder", "QVRepolisSuite1::Export"}) {
    SCOPED_TRACE(call);
    editor.calls.FailOnce(call);
    dialog.PressOK({kCsv});
    ExpectFailure();
  }
  for (const char* suite : {"QUORVANE Repolis Suite", "QUORVANE Dalvora Suite"}) {
    SCOPED_TRACE(suite);
    editor.withheld = {suite};
    dialog.PressOK({kCsv});
    ExpectFailure();
  }
  editor.withheld.clear();

  // A cancelled dialog leaves its starting folder in the path.
  document.path = "C:\\art\\poster.doc";
  editor.screen.fileToChoose.reset();
  dialog.PressOK({kCsv});
  ExpectFailure();
}

TEST_F(Export, CancelStoresNothing) {
  dialog.Send("kCancelButtonClick", "<kQvExportXMLFileChk>true</kQvExportXMLFileChk>");
  EXPECT_EQ(siblings.settings.flags, 0u);
  EXPECT_THAT(editor.screen.alerts, IsEmpty());
}

TEST_F(Export, LongTextsInTheSettingsAreReleased) {
  const auto useDialog = [this] {
    dialog.Send("kPanelReady");
    dialog.PressOK({kCsv});
  };
  siblings.text = "fifteen letters";
  useDialog();

  siblings.text.assign(200'000, 'x');
  const size_t before = standin::GetSharedHeapInUse();
  void* ownBlock = AllocateShared(200'000);
  ASSERT_GE(standin::GetSharedHeapInUse(), before + 200'000) << "the measure is blind";
  FreeShared(ownBlock);

  useDialog();
  EXPECT_LT(standin::GetSharedHeapInUse(), before + 200'000);
  EXPECT_EQ(siblings.exports.size(), 2u);
}

}  // namespace

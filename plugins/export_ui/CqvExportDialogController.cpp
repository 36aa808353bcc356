#include "plugins/export_ui/CqvExportDialogController.h"

#include "common/aif/AifAlert.h"
#include "common/aif/AifDocument.h"
#include "common/aif/AifFileChooser.h"
#include "common/aif/AifNumber.h"
#include "common/aif/AifSuite.h"
#include "common/host/Guards.h"

namespace {

constexpr uint32_t kXml = 0x10000;
constexpr uint32_t kCsv = 0x100000;
constexpr uint32_t kPdf = 0x20000;
constexpr uint32_t kJpg = 0x40000;
constexpr uint32_t kZip = 0x1000000;

constexpr uint32_t kXmlMergedData = 0x100;
constexpr uint32_t kXmlSourceData = 0x200;
constexpr uint32_t kXmlDiffSt = 0x400;
constexpr uint32_t kXmlBndBox = 0x800;
constexpr uint32_t kCsvMergedData = 0x1000;

struct CheckBox {
  const char* key;
  uint32_t bit;
  // An option counts only together with its output, which stands before it in the table.
  uint32_t output = 0;
  bool sentToDialog = true;
};

constexpr CheckBox kCheckBoxes[] = {
    {"kQvExportXMLFileChk", kXml},
    {"kQvExportXMLFileMergedDataChk", kXmlMergedData, kXml},
    {"kQvExportXMLWithSourceDataChk", kXmlSourceData, kXml, false},
    {"kQvExportXMLFileWithDiffStChk", kXmlDiffSt, kXml},
    {"kQvExportXMLFileWithBndBoxChk", kXmlBndBox, kXml},
    {"kQvExportCSVFileChk", kCsv},
    {"kQvExportCSVFileMergedDataChk", kCsvMergedData, kCsv},
    {"kQvExportPDFFileChk", kPdf},
    {"kQvExportJPGFileChk", kJpg},
};

constexpr char kQvExportArcZipChk[] = "kQvExportArcZipChk";
constexpr char kEncodeType[] = "encodeType";

// The first type whose bit is set is the one that the save dialog offers.
constexpr struct {
  uint32_t bit;
  const char* description;
  const char* pattern;
  const char* extension;
} kFileTypes[] = {
    {kZip, "ZIP Archive Files(*.zip)", "*.zip", ".zip"},
    {kCsv, "CSV Files(*.csv)", "*.csv", ".csv"},
    {kXml, "XML Files(*.xml)", "*.xml", ".xml"},
    {kPdf, "PDF Files(*.pdf)", "*.pdf", ".pdf"},
    {kJpg, "JPEG Files(*.jpg)", "*.jpg", ".jpg"},
};

constexpr bool HasAll(uint32_t flags, uint32_t bits) { return (flags & bits) == bits; }

// XML and CSV count as one output here.
bool HasSeveralOutputs(const ExportSettings& settings) {
  return (settings.xml || settings.csv) + settings.pdf + settings.jpg >= 2;
}

// A record for the report plug-in to fill, which owns the texts that come back in it.
struct ReceivedSettings : ExportSettings {
  ReceivedSettings() = default;
  ReceivedSettings(const ReceivedSettings&) = delete;
  ReceivedSettings& operator=(const ReceivedSettings&) = delete;
  ~ReceivedSettings() {
    text1.Release();
    text2.Release();
  }
};

// A message that cannot be shown must not cut off the observer's last steps.
void ShowOutcome(bool exported) {
  CatchToCode([exported] {
    if (exported) {
      aif::Alert("ファイル出力に成功しました。", aif::Alert::kNotice).Show();
    } else {
      aif::Alert("ファイル出力に失敗しました。", aif::Alert::kError).Show();
    }
  });
}

}  // namespace

void CqvExportDialogController::InitValues() {
  const aif::Suite<QVRepolisSuite1> report;
  ReceivedSettings stored;
  if (report->GetSettings(&stored) != kNoErr) return;

  for (const CheckBox& box : kCheckBoxes) {
    if (box.sentToDialog) SetBool(box.key, HasAll(stored.flags, box.output | box.bit));
  }
  // The archive has to be asked for anew each time.
  SetBool(kQvExportArcZipChk, false);
}

ExportSettings CqvExportDialogController::ReadChoices() const {
  ExportSettings settings;
  for (const CheckBox& box : kCheckBoxes) {
    if (HasAll(settings.flags, box.output) && GetBool(box.key)) settings.flags |= box.bit;
  }
  settings.xml = settings.flags & kXml;
  settings.csv = settings.flags & kCsv;
  settings.pdf = settings.flags & kPdf;
  settings.jpg = settings.flags & kJpg;
  if (HasSeveralOutputs(settings) && GetBool(kQvExportArcZipChk)) settings.flags |= kZip;
  settings.encodeType = aif::Number::ToInteger(GetValue(kEncodeType));
  return settings;
}

void CqvExportDialogController::OnOK() {
  bool exported = false;
  CatchToCode([&] {
    const ExportSettings chosen = ReadChoices();
    const aif::Suite<QVRepolisSuite1> report;
    // If storing fails, an export would run with the settings of the time before.
    exported = report->SetSettings(chosen) == kNoErr && RunExport();
  });
  ShowOutcome(exported);
}

void CqvExportDialogController::OnValuesLost(HostErr) { ShowOutcome(false); }

bool CqvExportDialogController::RunExport() {
  const aif::Suite<QVRepolisSuite1> report;
  ReceivedSettings stored;
  if (report->GetSettings(&stored) != kNoErr) return false;

  const ai::FilePath target = ChooseSavePath(stored);
  if (target.IsEmpty()) return false;
  const ai::FilePath folder = target.GetFolder();
  const ai::UnicodeString name = target.GetNameWithoutExtension();
  return report->Export(&stored, folder.Address(), name.Address()) == kNoErr;
}

ai::FilePath CqvExportDialogController::ChooseSavePath(const ExportSettings& settings) {
  const aif::Suite<QVDalvoraSuite2> data;
  const ai::FilePath dataFile = data->GetDataFile();
  const ai::FilePath documentFile = aif::Document(aif::Document::GetCurrent()).GetFilePath();
  const ai::FilePath& model = dataFile.IsEmpty() ? documentFile : dataFile;

  aif::SaveFileChooser chooser;
  chooser.SetTitle("Save");
  std::string baseName = "Unknown";
  if (!model.IsEmpty()) {
    baseName = model.GetNameWithoutExtension().ToUtf8();
    chooser.path = model.GetFolder();
  }

  for (const auto& [bit, description, pattern, extension] : kFileTypes) {
    if (!(settings.flags & bit)) continue;
    chooser.AddFilter(description, pattern);
    chooser.SetDefaultName(baseName + extension);
    break;
  }
  return chooser.Show() == kNoErr ? chooser.GetPath() : ai::FilePath();
}

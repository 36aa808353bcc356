// Plays one comment and one export with both plug-ins, and prints what the stand-in editor saw.
// The one argument is the file for the plug-ins' trace lines.
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "standin/CommentPanel.h"
#include "standin/Editor.h"
#include "standin/ExportDialog.h"

namespace {

using Texts = std::vector<std::string>;

// Menu items are chosen and shown by these titles, so they must match what the plug-ins register,
// as Start checks.
constexpr char kPanelItem[] = "コメント";
constexpr char kExportItem[] = "Quorvane エクスポート...";

std::string Join(const Texts& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return texts.empty() ? "none" : joined;
}

// Runs its steps in a fixed order, as each builds on the state that the one before left in the one
// editor. PlayExport, for instance, expects the name poster.zip because PlayComment opened
// poster.doc.
class Demo {
 public:
  explicit Demo(std::FILE* output) : out(output) {}

  // Tells whether every step came out right.
  bool Run() {
    Start();
    PlayComment();
    PlayExport();
    Stop();
    return right;
  }

 private:
  void Act(const char* action) { std::fprintf(out, "%s\n", action); }

  // Prints the expected value only on a mismatch. A mismatch clears right, which nothing sets
  // again, so one wrong value fails the whole run while the later steps still play.
  void Show(const char* what, const std::string& seen, const std::string& expected) {
    std::fprintf(out, "    %-9s %s\n", what, seen.c_str());
    if (seen == expected) return;
    std::fprintf(out, "    WRONG     expected %s\n", expected.c_str());
    right = false;
  }

  // Says nothing unless a plug-in answers with an error.
  void Require(HostErr answer) {
    if (answer != kNoErr) Show("answer", std::to_string(answer), "0");
  }

  void Start() {
    Act("Start the editor with qvRiZivozid and quorvaneExportUI");
    Require(editor.plugins.Load("qvRiZivozid").Startup());
    Require(editor.plugins.Load("quorvaneExportUI").Startup());
    Require(editor.plugins.AnnounceStarted());
    Show("menu", editor.menus.GetCommands().at(0), "QUOR-VANE GROUP > Quorvane パネル > コメント");
    Show("menu", editor.menus.GetCommands().at(1),
         "QUOR-VANE GROUP > Quorvane > Quorvane エクスポート...");
    Show("tool", editor.tools.tools.at(0).tooltip, "コメント作成ツール");
    ShowItem(kExportItem, "Quorvane エクスポート... is disabled");
  }

  void PlayComment() {
    Act("Open C:\\art\\poster.doc and choose コメント");
    const standin::Document& document = editor.documents.Open("C:\\art\\poster.doc");
    Require(editor.menus.Choose(kPanelItem));
    panel.Send("PanelReady", nullptr);
    ShowItem(kPanelItem, "コメント is enabled and checked");

    Act("Drag with the comment tool from (103, 198) to (248, 121)");
    Require(editor.tools.Select());
    // The box expected below has each coordinate at the nearest ten: 103 becomes 100, 198 becomes
    // 200, 248 becomes 250 and 121 becomes 120.
    Require(editor.tools.Drag({103, 198}, {248, 121}));
    // If the drag made no text frame, at throws, and main reports the exception as a wrong step.
    // The index stays good through the edits and the undo below, since a document does not reuse
    // indices.
    const size_t frame = document.GetArt(standin::Art::Type::kTextFrame).at(0);
    Show("layer", document.layers[document.art[frame].layer].title, "QvRIZivozid DO NOT MODIFY");
    ShowBox(document, "(100, 200) to (250, 120), fill 255 245 113");
    Show("panel", Join(panel.GetRows()), "＜新規コメント＞");

    Act("Type the comment");
    editor.documents.Type(frame, "ロゴは幅 < 40 mm");
    Show("panel", Join(panel.GetRows()), "ロゴは幅 < 40 mm");

    Act("Pick blue in the panel, then undo");
    panel.ChangeColor(0, 2);
    ShowBox(document, "(100, 200) to (250, 120), fill 126 206 244");
    // Type closed its undo step when it settled, so this takes back the color alone and leaves the
    // text.
    editor.documents.Undo();
    ShowBox(document, "(100, 200) to (250, 120), fill 255 245 113");
    Require(editor.tools.Deselect());
  }

  void PlayExport() {
    Act("Choose Quorvane エクスポート...");
    editor.siblings.settings.flags = 0x20000;
    ShowItem(kExportItem, "Quorvane エクスポート... is enabled");
    Require(editor.menus.Choose(kExportItem));
    // If no events come, Join gives "none", ReadElement finds no element in that, and the empty
    // values show up as a mismatch.
    if (dialog.IsOpen()) dialog.Send("kPanelReady");
    const std::string values = Join(dialog.TakeEvents());
    Show("dialog",
         "opens with PDF " + standin::ReadElement(values, "kQvExportPDFFileChk") + ", CSV " +
             standin::ReadElement(values, "kQvExportCSVFileChk"),
         "opens with PDF true, CSV false");

    Act("Tick CSV and ZIP as well, press OK, and save as C:\\out\\校正.zip");
    // Set ahead of PressOK, since the save dialog has already been answered when that call
    // returns.
    editor.screen.fileToChoose = "C:\\out\\校正.zip";
    dialog.PressOK({"kQvExportPDFFileChk", "kQvExportCSVFileChk", "kQvExportArcZipChk"});
    const standin::Screen::SaveDialog& save = editor.screen.saveDialogs.at(0);
    Show("proposed", save.defaultName + " in " + save.startPath, "poster.zip in C:\\art");
    const standin::Siblings::ExportRequest& request = editor.siblings.exports.at(0);
    std::ostringstream text;
    text << request.name << " in " << request.folder << ", flags 0x" << std::hex << request.flags;
    // The expected flags contain the 0x20000 set above: 0x1120000 is 0x1100000 plus 0x20000.
    Show("export", text.str(), "校正 in C:\\out, flags 0x1120000");
    Show("alert", editor.screen.alerts.at(0).message, "ファイル出力に成功しました。");
  }

  void Stop() {
    Act("Quit (the export plug-in keeps two references by design)");
    Require(editor.plugins.ShutDownAll());
    Show("held", Join(editor.Outstanding()), "AI File Path Suite, access lock");
    Show("misuse", Join(editor.violations), "none");
  }

  void ShowItem(const char* title, const std::string& expected) {
    Require(editor.menus.Update(title));
    const standin::Menus::Item& item = editor.menus[title];
    Show("item",
         item.title + (item.enabled ? " is enabled" : " is disabled") +
             (item.checked ? " and checked" : ""),
         expected);
  }

  // Every path of the document, so that a preview left behind would show.
  void ShowBox(const standin::Document& document, const std::string& expected) {
    Texts boxes;
    for (const size_t path : document.GetArt(standin::Art::Type::kPath)) {
      const auto [left, top, right, bottom] = document.art[path].GetBounds();
      const auto& fill = document.art[path].GetStyle().fillColor.components;
      std::ostringstream text;
      // Components run from 0 to 1. The stream's six digits hide the rounding error of the
      // product, so 126 / 255 comes out as 126 again.
      text << '(' << left << ", " << top << ") to (" << right << ", " << bottom << "), fill "
           << fill[0] * 255 << ' ' << fill[1] * 255 << ' ' << fill[2] * 255;
      boxes.push_back(text.str());
    }
    Show("box", Join(boxes), expected);
  }

  std::FILE* out;
  bool right = true;
  // Comes before the panel and the dialog, which are built from its runtime.
  standin::Editor editor;
  standin::CommentPanel panel{editor.runtime};
  standin::ExportDialog dialog{editor.runtime};
};

}  // namespace

int main(int argc, char** argv) {
  // The plug-ins trace to standard output, so the story is told on a copy of it.
  std::FILE* out = fdopen(dup(fileno(stdout)), "w");
  // The copy is made first, because freopen closes the descriptor that stdout had. Testing argc
  // before the rest keeps freopen from being given a missing argument.
  if (argc != 2 || !out || !std::freopen(argv[1], "w", stdout)) {
    std::fputs("usage: demo LOG-FILE\n", stderr);
    return 2;
  }

  bool right = false;
  try {
    // The temporary Demo, with its editor, is gone before the result line is printed and out is
    // closed. If Run throws, right stays false and the exit code is 1.
    right = Demo(out).Run();
  } catch (const std::exception& error) {
    std::fprintf(out, "    WRONG     %s\n", error.what());
  }
  std::fprintf(out, "%s The trace is in %s.\n", right ? "All steps came out right." : "FAILED.",
               argv[1]);
  std::fclose(out);
  return right ? 0 : 1;
}

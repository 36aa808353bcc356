// Carries the export options between the dialog and the report plug-in, which keeps them, and runs
// the export when the user presses OK.
#pragma once

#include "common/aif/AifDialog.h"
#include "platform/suites/SiblingSuites.h"

class CqvExportDialogController : public aif::DialogController {
 public:
  using DialogController::DialogController;

  void InitValues() override;
  int32_t Validate() override { return 0; }
  // Both end with one message to the user, and let no failure out.
  void OnOK() override;
  void OnValuesLost(HostErr) override;

 private:
  ExportSettings ReadChoices() const;
  // Empty when the user cancels.
  static ai::FilePath ChooseSavePath(const ExportSettings& settings);
  // Exports with the settings that the report plug-in holds, and tells whether that succeeded.
  static bool RunExport();
};

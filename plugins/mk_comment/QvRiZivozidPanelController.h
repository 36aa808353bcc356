// The plug-in's side of the comment panel. The panel numbers its rows in the order in which they
// were added since the last clear, and row n is always entry n of the comment list.
#pragma once

#include <string>

#include "common/host/HtmlUIController.h"
#include "platform/Settings.h"
#include "plugins/mk_comment/CommentList.h"

inline constexpr char kCommentPanelId[] = MAKER_PREFIX ".quorvane.qvRiZivozidUI.extension";

// Two of the panel's requests come back to the plug-in as notifications of these types.
inline constexpr char kHideLayerNotifier[] = "QvRiZivozid Hide Layer Notifier";
inline constexpr char kItemSelectedNotifier[] = "QvRiZivozid Comment Item Selected Notifier";

class QvRiZivozidPanelController : public HtmlUIController {
 public:
  QvRiZivozidPanelController() : HtmlUIController(kCommentPanelId) {}

  // Both stop at the first listener that fails, and return its result.
  int32_t AddEventListeners() override;
  int32_t RemoveEventListeners() override;
  int32_t SendPreferences() override;
  // Takes the row and the colour id, where the data has them.
  void ParsePanelData(const char* data) override;

  void ClearComments() const;
  // Throws, and sends nothing, when the comment's text cannot be read.
  void AddComment(const CommentMark& mark) const;
  // Tells the panel of the last selected comment in the list, if any.
  void SendSelection() const;
  void ClearPanelSelection() const;
  void SendColorList() const;

  // These act on the row that the panel named last.
  void SelectFromPanel();
  void ApplyColor() const;

  // Not owned, and null until the first rebuild.
  const CommentList* commentList = nullptr;
  // What the panel's hide-all control reported last.
  bool hideAll = false;
  // For new comments and colour changes. An id outside the colour table means no colour.
  int32_t currentColorId = kFirstColorId;

 private:
  int32_t ChangeListeners(ListenerFunction change);
  void UpdatePanel(const CommentMark& mark, int32_t index) const;
  std::optional<CommentMark> GetChosenMark() const;
  std::string BuildVisibleElement() const;
  void Send(const char* type, const std::string& elements) const;

  void SetSubFontName(std::string name) { subFontName = std::move(name); }
  void SetLabelFontName(std::string name) { labelFontName = std::move(name); }
  void SetDefaultText(std::string text) { defaultText = std::move(text); }

  // The preferences as the panel was last sent them.
  float subLocX = 0;
  float subLocY = 0;
  std::string subFontName;
  double subFontSize = 0;
  float labelLocX = 0;
  float labelLocY = 0;
  std::string labelFontName;
  double labelFontSize = 0;
  std::string defaultText;
  int32_t precision = 0;
  int32_t autoSort = 0;

  int32_t selectedItem = 0;
};

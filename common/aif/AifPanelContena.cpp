#include "common/aif/AifPanelContena.h"

#include "common/aif/AifExtensionIds.h"

namespace aif {
namespace {

// The view keeps the text for its whole life, so it has to be the table's own.
const char* FindKnownId(const std::string& id) {
  for (const char* known : kKnownExtensionIds) {
    if (id == known) return known;
  }
  return nullptr;
}

}  // namespace

PanelContena::PanelContena(std::string panelId, std::unique_ptr<PanelObserver> panelObserver)
    : id(std::move(panelId)),
      view(std::make_unique<PanelViewController>(id, FindKnownId(id), *this)),
      observer(std::move(panelObserver)) {
  observer->contena = this;
}

void PanelContena::ForwardEvent(const std::string& type, const void* data) {
  const size_t mark = type.find('#');
  observer->OnEvent(mark == std::string::npos ? type : type.substr(mark + 1), data);
}

}  // namespace aif

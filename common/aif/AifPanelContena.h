// The container of one panel or dialog. It owns the view and the observer, and joins the two.
#pragma once

#include <memory>
#include <string>

#include "common/aif/AifPanelObserver.h"
#include "common/aif/AifPanelViewController.h"

namespace aif {

class PanelContena {
 public:
  // Only an identifier of `kKnownExtensionIds` can be loaded.
  PanelContena(std::string panelId, std::unique_ptr<PanelObserver> panelObserver);
  PanelContena(const PanelContena&) = delete;
  PanelContena& operator=(const PanelContena&) = delete;
  virtual ~PanelContena() = default;

  std::string GetId() const { return id; }
  // Neither is ever null.
  PanelViewController* GetView() const { return view.get(); }
  PanelObserver* GetObserver() const { return observer.get(); }

  // Gives the observer what follows the first "#" of `type`, or all of it.
  void ForwardEvent(const std::string& type, const void* data);

 private:
  std::string id;
  std::unique_ptr<PanelViewController> view;
  std::unique_ptr<PanelObserver> observer;
};

// Builds a container of class C with an observer of class O, ready to be registered.
template <class O, class C>
class PanelInstance {
 public:
  explicit PanelInstance(std::string panelId) : id(std::move(panelId)), contena(CreateContena()) {}
  virtual ~PanelInstance() = default;

  std::unique_ptr<C> CreateContena() const {
    return std::make_unique<C>(id, std::make_unique<O>());
  }

  const std::string id;
  std::unique_ptr<C> contena;
};

// What a menu item does to a panel.
class Panel {
 public:
  explicit Panel(PanelContena& panelContena) : contena(panelContena) {}
  virtual ~Panel() = default;

  bool IsVisible() const { return contena.GetView()->GetExtensionState() != 0; }
  void Show() const { contena.GetView()->LoadExtension(); }
  // The extension stays loaded.
  void Hide() const { contena.GetView()->SetReady(false); }

 private:
  PanelContena& contena;
};

}  // namespace aif

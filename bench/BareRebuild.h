// The floor for a change of selection: the host calls that the comment plug-in makes for it, and
// nothing else. It expects the comment layer on top, and no comment selected.
#pragma once

#include <vector>

#include "platform/suites/ArtSuites.h"
#include "platform/suites/DictionarySuite.h"
#include "platform/suites/LayerSuite.h"
#include "platform/suites/PluginSuites.h"
#include "platform/suites/StringSuites.h"
#include "platform/suites/TextEngineSuites.h"
#include "platform/suites/TextSuites.h"
#include "standin/Core.h"
#include "standin/RuntimeBackend.h"

class BareRebuild {
 public:
  explicit BareRebuild(PluginRef pluginRef) : plugin(pluginRef) {}

  void Run();

 private:
  template <class Suite>
  static const Suite* Find() {
    return reinterpret_cast<const Suite*>(standin::Core::current->Offer(Suite::kId));
  }

  LayerHandle FindLayer() const;
  void FindComments(int32_t attributes, ArtArrayHandle& array);
  void SendComment(ArtHandle frame, LayerHandle layer) const;
  void Send() const;

  PluginRef plugin;
  std::vector<ArtHandle> comments;
  const AIArtSuite* art = Find<AIArtSuite>();
  const AIContextSuite* contexts = Find<AIContextSuite>();
  const AIDictionarySuite* dictionaries = Find<AIDictionarySuite>();
  const AILayerSuite* layers = Find<AILayerSuite>();
  const AIMatchingArtSuite* matching = Find<AIMatchingArtSuite>();
  const AIMdMemorySuite* memory = Find<AIMdMemorySuite>();
  const AITextFrameSuite* frames = Find<AITextFrameSuite>();
  const AIUnicodeStringSuite* strings = Find<AIUnicodeStringSuite>();
  const ATETextRangeSuite* ranges = Find<ATETextRangeSuite>();
  const RuntimeBackend* runtime = Find<RuntimeBackend>();
};

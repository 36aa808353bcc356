// The top-level layers of the current document.
#pragma once

#include "platform/Suite.h"

// Assumed: where only a function's purpose is known, the layer comes first and the output last.
struct AILayerSuite {
  static constexpr SuiteId kId{"AI Layer Suite", 13};

  Unused<4> unused1;
  HostErr (*GetFirst)(LayerHandle* first);
  // Succeeds with a null handle after the last layer.
  HostErr (*GetNext)(LayerHandle, LayerHandle* next);
  // Assumed: the order of the arguments.
  HostErr (*Insert)(LayerHandle reference, int32_t paintOrder, LayerHandle* layer);
  Unused<1> unused2;
  HostErr (*GetTitle)(LayerHandle, HostString* title);
  HostErr (*SetTitle)(LayerHandle, const HostString* title);
  Unused<2> unused3;
  HostErr (*GetVisible)(LayerHandle, HostBool* visible);
  HostErr (*SetVisible)(LayerHandle, HostBool visible);
  Unused<2> unused4;
  HostErr (*GetEditable)(LayerHandle, HostBool* editable);
  HostErr (*SetEditable)(LayerHandle, HostBool editable);
  Unused<1> unused5;
  // The first of two flags that we set on a new layer. Their meaning is the host's.
  HostErr (*SetFirstFlag)(LayerHandle, HostBool);
  Unused<4> unused6;
  // Assumed: the order of the arguments.
  HostErr (*FindByTitle)(const HostString* title, LayerHandle* layer);
  Unused<5> unused7;
  HostErr (*SetSecondFlag)(LayerHandle, HostBool);
};
SUITE_POSITION(AILayerSuite, GetFirst, 4);
SUITE_POSITION(AILayerSuite, GetNext, 5);
SUITE_POSITION(AILayerSuite, Insert, 6);
SUITE_POSITION(AILayerSuite, GetTitle, 8);
SUITE_POSITION(AILayerSuite, SetTitle, 9);
SUITE_POSITION(AILayerSuite, GetVisible, 12);
SUITE_POSITION(AILayerSuite, SetVisible, 13);
SUITE_POSITION(AILayerSuite, GetEditable, 16);
SUITE_POSITION(AILayerSuite, SetEditable, 17);
SUITE_POSITION(AILayerSuite, SetFirstFlag, 19);
SUITE_POSITION(AILayerSuite, FindByTitle, 24);
SUITE_POSITION(AILayerSuite, SetSecondFlag, 30);
inline SuitePointer<AILayerSuite> gLayerSuite;

// Declarative types behind the enclosure view ("ImageCube.qml").
#pragma once

// Registers module "EnclosureView" 1.0: EnclosureMesh, AxesMesh,
// TurnZoomControl and SceneStill.  Call once before the documents are
// loaded and before any scene draws.
void registerEnclosureViewTypes();

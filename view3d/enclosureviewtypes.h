// Declarative types behind the enclosure view ("ImageCube.qml").
#pragma once

// Registers module "EnclosureView" 1.0: EnclosureMesh, AxesMesh and
// TurnZoomControl.  Call once before the documents are loaded.
void registerEnclosureViewTypes();

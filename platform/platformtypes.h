#pragma once

// Makes TaskbarProgress ("TaskbarProgress" 1.0) creatable from QML documents.
void registerPlatformTypes();

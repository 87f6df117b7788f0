#pragma once

// Registers every backend type the interface documents use, in one place.
void registerInterfaceTypes();

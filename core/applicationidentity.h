#pragma once

// One name for the window and the command line, so that both keep their
// settings in ~/.config/calyxon and their full-wave results in
// ~/.cache/calyxon (XDG_CONFIG_HOME, XDG_CACHE_HOME), and one version, the
// release's.  Called before the application object is made.
void nameApplication();

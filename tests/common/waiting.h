#pragma once

// How long a test waits for work it started on another thread or process
// before it calls the work hung.  Every such work is sized to end in well
// under a second, but a sanitizer build on a shared, busy machine runs many
// times slower: the bound is there to catch a hang, never to judge speed.
constexpr int hangMilliseconds = 4 * 60 * 1000;

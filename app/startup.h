#pragma once

#include <QUrl>

// The whole life of the program: creates the language switcher, logs the
// machine's memory, creates the application object, registers the types,
// publishes the controller as `modList`, the switcher as `rootItem` and
// the full-wave check of the shown points as `fullwaveChecker`,
// loads the main document and runs the event loop.  Returns -1 without
// running the loop when the document gives no window.
int runApplication(int &argc, char **argv, const QUrl &mainDocument);

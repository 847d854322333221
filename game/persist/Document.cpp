#include "persist/Document.h"

// The archive reader and writer are filled in by the documents work.
int Document::Write(const char*, World&) { return 0; }
int Document::Read(const char*, World&) { return 0; }

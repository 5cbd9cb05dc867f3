#pragma once

// The document's part of start-up, run before the first use of the program's
// folder: user.bay becomes the folder's seed file, so a program installed in
// a read-only place still starts with the starter definitions.
void StartDocumentServices();

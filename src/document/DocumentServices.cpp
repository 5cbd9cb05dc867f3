/*
 * Start-up hook that only declares user.bay as the folder's seed file.
 */
#include "document/DocumentServices.h"

#include "document/UserBayFile.h"

void StartDocumentServices() { UserBayFile::DeclareSeedFile(); }

#pragma once

namespace orv {

/// Makes the three loaded documents agree with the tables and with each other, so that no rule or form meets an id
/// or a level that does not exist. A sound save is not changed. When anything is, a copy of the save as it was is
/// kept beside its file.
void RepairSave();

/// Writes that copy. Only for the load, while the settings store still holds the documents as they were read.
void KeepUnrepairedCopy();

}  // namespace orv

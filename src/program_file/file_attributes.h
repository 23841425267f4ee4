// The extended attributes a file carries besides its owner, group and mode:
// its access control list (system.posix_acl_access), its capabilities
// (security.capability), user.* attributes and any other the system lists.
#pragma once

namespace kalvor::shell {

// Makes the extended attributes of the file open as `to` those of `from`:
// each of `from`'s is given to `to` (unless it already has it with the same
// value) and every other one of `to` is removed, such as an access control
// list it took from a default of its directory. False, with errno set, when
// any of them could not be read, set or removed. A file system without
// extended attributes holds none to copy.
//
// Setting an access control list changes the group bits of the mode (they
// are the list's mask); setting capabilities needs the right to, and a later
// change of owner or a write clears them: call this after both, and before
// the mode is set.
bool CopyExtendedAttributes(int from, int to);

}  // namespace kalvor::shell

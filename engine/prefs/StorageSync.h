#pragma once
// Where files live only in memory until the host saves them (the browser, whose file system the
// page keeps in IndexedDB), the store asks for that save after every transaction it commits.
// Elsewhere the disk itself is durable and this does nothing.

namespace engine::StorageSync {

// Asks the host to save the files as they are now; returns at once (the save finishes later).
void AfterCommit();

}  // namespace engine::StorageSync

#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Result.h"

#include <functional>
#include <string>
#include <string_view>

/// The save store: one enciphered file for each key, read once and then served from memory.
namespace CommonLibrary::StringFastPrefs {

/// Runs on the main thread in a later frame, whether or not the files could be written.
using SaveCompleted = std::function<void(const Status& outcome)>;

/// The key's text; empty when it has no file. After a failure the next access reads the file again.
Result<std::string> Get(std::string_view name);
/// Replaces the text in memory. It fails as `Get` does, so that a file that was never understood is not overwritten.
Status Set(std::string_view name, std::string data);
/// Whether the key had a file when it was read, be it one without text.
bool HadFile(std::string_view name);

/// Lets a key whose file is of no use start afresh with an empty text, without destroying that file.
/// A damaged file is moved aside. One that the disk would not give stays, and this run never writes that key.
void Abandon(std::string_view name);

/// Writes the changed keys in the background, all or none of them, and leaves out those that are being written.
void FlushAll(bool forceSave, SaveCompleted onSaveCompleted);
void Flush(std::string_view name, bool forceSave, SaveCompleted onSaveCompleted);

/// Deletes the file of a key that this run has touched; any other key is left alone.
void Delete(std::string_view name);
void DeleteAll();

} // namespace CommonLibrary::StringFastPrefs

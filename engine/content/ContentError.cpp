/*
 * Builds the what() text from the arguments before they are moved into the fields: the base class
 * is initialised first, so the strings are still whole there.
 */
#include "engine/content/ContentError.h"

namespace engine {

ContentError::ContentError(std::string file_, int line_, int column_, std::string field_,
                           std::string message_)
    : std::runtime_error(file_ + ":" + std::to_string(line_) + ":" + std::to_string(column_) + ": " +
                         (field_.empty() ? std::string() : "field \"" + field_ + "\": ") + message_),
      file(std::move(file_)),
      line(line_),
      column(column_),
      field(std::move(field_)),
      message(std::move(message_)) {}

}  // namespace engine

#pragma once
// A broken content or settings file: which file, where in it, which field, and what is wrong.
// what() reads "content/Level/RedLight/Level_1.json:12:18: field "GreenDura": expected a number, got a
// string".

#include <stdexcept>
#include <string>

namespace engine {

struct ContentError : std::runtime_error {
    ContentError(std::string file_, int line_, int column_, std::string field_, std::string message_);
    std::string file;
    int line;
    int column;
    std::string field;
    std::string message;
};

}  // namespace engine

#include "book/book_info.h"

#include <nlohmann/json.hpp>

namespace karvelo::book {

bool ParseBookInfo(std::string_view json, BookInfo& info, std::string& error) {
    const nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the book information is not a JSON object";
        return false;
    }
    BookInfo read;
    for (const auto& [key, value] : j.items()) {
        std::string* field = key == "project" ? &read.project : key == "number" ? &read.number
                           : key == "firm"    ? &read.firm
                                              : nullptr;
        for (std::size_t i = 0; i < kSignatureKeys.size(); ++i)
            if (key == kSignatureKeys[i]) field = &read.names[i];
        if (field) {
            if (!value.is_string()) {
                error = "\"" + key + "\" must be a text";
                return false;
            }
            *field = value.get<std::string>();
        } else if (key == "basis") {
            if (!value.is_array()) {
                error = "\"basis\" must be a list of texts";
                return false;
            }
            for (const auto& line : value) {
                if (!line.is_string()) {
                    error = "\"basis\" must be a list of texts";
                    return false;
                }
                read.basis.push_back(line.get<std::string>());
            }
        } else {
            error = "unknown key \"" + key + "\" (known: project, number, firm, design, check, review, approve, basis)";
            return false;
        }
    }
    info = std::move(read);
    return true;
}

}  // namespace karvelo::book

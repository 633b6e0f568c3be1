// Which names and paths the promotion server may use.
#pragma once

#include <string_view>

namespace pemberlin {

/// A name that means one ordinary, visible file in the folder at hand, on any file system.
bool isPlainFileName(std::string_view name);

/// A relative path made of plain names.
bool staysInFolder(std::string_view path);

/// A plain name that none of the app's own files in the documents folder has, or ever will have.
bool isDownloadName(std::string_view name);

/// A name that ends as a PNG's or a JPEG's does, in any case.
bool isPictureName(std::string_view name);

} // namespace pemberlin

// SPDX-License-Identifier: GPL-3.0-or-later
// A failure that ends the handler that met it; its text is shown to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace ztx {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ztx

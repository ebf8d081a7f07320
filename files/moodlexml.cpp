// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/moodlexml.h"

#include "files/fileerror.h"

namespace moodlexml {

QByteArray quiz(const std::vector<classwork::Generated>&, const QString&, const marks::Points&) {
    throw files::FileError(QStringLiteral("Kvíz pre Moodle sa zatiaľ nedá zapísať."));
}

} // namespace moodlexml

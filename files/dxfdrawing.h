// SPDX-License-Identifier: GPL-3.0-or-later
// Between the DXF writer (files/dxfwriter.h) and its drawing part, libsuradnice-dxf.so,
// which holds everything that uses dxflib and is opened with the first drawing
// (platform/modules.h). The writer prepares the request (the file, the layer and the
// caption of the ellipses); the part writes the drawing into that file.
#pragma once

#include <string>

#include "files/dxfwriter.h"
#include "planmodel/plan.h"
#include "platform/modules.h"

namespace dxfwriter {

inline constexpr char kModuleFile[] = SURADNICE_MODULE_FILE("suradnice-dxf");
inline constexpr char kModuleEntry[] = "suradnice_dxf_module";

struct DrawingRequest {
    const plan::Ground* ground = nullptr; ///< at least one point
    const Options* options = nullptr;
    const char* path = nullptr; ///< the file dxflib writes, in the file system's encoding
    std::string ellipseLayer;   ///< ellipseLayer(options->ellipseFactor)
    std::string ellipseCaption; ///< UTF-8: the text under the figure that gives the factor
    std::string vectorLayer;    ///< vectorLayer(options->vectorFactor)
};

/// The table the part's entry function returns.
struct DrawingModule {
    /// Writes the drawing into request.path; false when dxflib cannot open that file. A
    /// drawing cut short (a full disk) is not told: the writer reads the file back.
    bool (*write)(const DrawingRequest& request);
};

} // namespace dxfwriter

// The file of LID structure layer definitions: an XML document with root
// "LIDDetailData" carrying the attribute ProductVersion="3.0", and in it
// StructureLayerDef / Records / Record, one element per layer in order.
#pragma once

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/LidDetailDef.h"

namespace DMPub {

using StructureLayerArray = CArray<CSwmmLIDStructureLayerDef, CSwmmLIDStructureLayerDef&>;

// Replaces `layers` by the file's layers, in document order: 1 (a file
// without "Records" leaves `layers` as it was and still gives 1). 0, layers
// untouched, for a missing file, one that does not load or has another
// root, or a "ProductVersion" other than "3.0" (ignoring case).
SWMMDM_API int LoadLIDStructureLayerData(CString path, StructureLayerArray& layers);
// Writes the layers into the file, keeping whatever else an existing file
// holds: 1, or 0 when the file cannot be written or an existing file does
// not load (damaged, empty, another root), which is then left untouched.
SWMMDM_API int SaveLIDStructureLayerData(CString path, StructureLayerArray& layers);
// Loads (`bLoad` non-zero) or saves; always 1, whatever the load or save
// gave (callers that need the outcome call them directly).
SWMMDM_API int DoExchangeLIDStructureLayerData(CString path, StructureLayerArray& layers, int bLoad);

}  // namespace DMPub

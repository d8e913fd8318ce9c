#pragma once

namespace ruvo {

// The rain series being worked on, its u and w, the site coordinates and the grid lookup.
struct Regenwerte
{
};

} // namespace ruvo

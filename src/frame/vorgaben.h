#pragma once

namespace ruvo {

// Constants and start values set by the start-up.
struct Vorgaben
{
};

} // namespace ruvo

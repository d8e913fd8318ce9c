#pragma once

namespace ruvo {

// The checks' results, the design-rain table, the values of a calculation and the warning list.
struct Bemessungswerte
{
};

} // namespace ruvo

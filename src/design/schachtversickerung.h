#pragma once

namespace ruvo {

struct Programm;
struct Rechenwerte;

// The shaft section of the design calculation: the governing fill height of a shaft of type A
// or B, its depth, volume and the groundwater distance it needs. For type B, asks whether to go
// on when the chosen filter layer is tighter than required, and then sizes the shaft again with
// the filter as the limit.
void SchachtBemessen(Programm &p, Rechenwerte &r);

} // namespace ruvo

#pragma once
// The field-value cache of a genealogy: the texts that displayed fields produced for persons,
// kept while one tree is built so that a field shown several times is computed once. Its
// entries arrive with the displayed fields.

class TGestBufferChamps {};

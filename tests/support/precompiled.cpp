// Compiles the shared precompiled headers the tests reuse.

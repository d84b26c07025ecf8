// Gives the precompiled headers a source file to be built for.

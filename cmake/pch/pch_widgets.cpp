// Owner of the precompiled widget headers.

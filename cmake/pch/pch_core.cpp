// Owner of the precompiled core headers.

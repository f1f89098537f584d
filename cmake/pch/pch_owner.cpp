// Owner of precompiled headers: the objects are the headers.

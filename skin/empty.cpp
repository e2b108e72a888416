// Goes when the first class of this layer arrives.

// Scene content is built in code here.
